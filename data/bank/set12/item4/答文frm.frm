VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "插入排序"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.CommandButton Command1 
      Caption         =   "排序"
      Height          =   495
      Left            =   1680
      TabIndex        =   0
      Top             =   1320
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Command1_Click()
    Dim a(1 To 20) As Integer, x As Integer, t As Integer
    Dim i As Integer, j As Integer
    Open App.Path & "\in.txt" For Input As #1
    For i = 1 To 60
        Input #1, x
        If i > 40 Then a(i - 40) = x
    Next i
    Close #1
    For i = 2 To 20
        t = a(i)
        j = i - 1
        Do While j >= 1
            If a(j) <= t Then Exit Do
            a(j + 1) = a(j)
            j = j - 1
        Loop
        a(j + 1) = t
    Next i
    Open App.Path & "\out4.txt" For Output As #2
    For i = 1 To 20
        Print #2, a(i)
    Next i
    Close #2
End Sub
