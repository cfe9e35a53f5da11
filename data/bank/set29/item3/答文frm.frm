VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "快乐数"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   2400
      Left            =   480
      TabIndex        =   0
      Top             =   360
      Width           =   1815
   End
   Begin VB.CommandButton Command1 
      Caption         =   "查找"
      Height          =   495
      Left            =   2880
      TabIndex        =   1
      Top             =   1200
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Function happy(ByVal n As Integer) As Boolean
    Dim s As Integer
    Do While n <> 1 And n <> 4
        s = 0
        Do While n > 0
            s = s + (n Mod 10) * (n Mod 10)
            n = n \ 10
        Loop
        n = s
    Loop
    happy = (n = 1)
End Function

Private Sub Command1_Click()
    Dim i As Integer, k As Integer
    k = 0
    For i = 1 To 100
        If happy(i) Then
            k = k + 1
            List1.AddItem i
        End If
    Next i
    putdata "out3.txt", k
End Sub
