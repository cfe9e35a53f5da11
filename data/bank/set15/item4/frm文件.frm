VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "分解质因数"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   1680
      Left            =   360
      TabIndex        =   0
      Top             =   480
      Width           =   2655
   End
   Begin VB.CommandButton Command1 
      Caption         =   "分解"
      Height          =   495
      Left            =   3240
      TabIndex        =   1
      Top             =   960
      Width           =   1095
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Function fenjie(ByVal n As Integer) As String
    Dim k As Integer, s As String
    s = n & "="
    k = 2
    Do While n > 1
        If n Mod k = 0 Then
            s = s & k & "*"
            n = ?
        Else
            k = ?
        End If
    Loop
    fenjie = ?
End Function

Private Sub Command1_Click()
    Dim d As Variant, i As Integer
    d = Array(360, 1001, 2310, 4096, 9997)
    Open App.Path & "\out4.txt" For Output As #1
    For i = 0 To 4
        List1.AddItem fenjie(d(i))
        Print #1, fenjie(d(i))
    Next i
    Close #1
End Sub
