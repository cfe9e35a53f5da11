VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "二进制"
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
      Caption         =   "转换"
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

Private Function bin(ByVal n As Integer) As String
    Dim s As String
    s = ""
    Do While n > 0
        s = (n Mod 2) & s
        n = n \ 2
    Loop
    bin = s
End Function

Private Sub Command1_Click()
    Dim x As Integer, i As Integer
    Open App.Path & "\in.txt" For Input As #1
    Open App.Path & "\out4.txt" For Output As #2
    For i = 1 To 5
        Input #1, x
        List1.AddItem x & "：" & bin(x)
        Print #2, List1.List(i - 1)
    Next i
    Close #1, #2
End Sub
